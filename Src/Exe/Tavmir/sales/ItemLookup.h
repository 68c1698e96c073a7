#pragma once
// The items whose number matches what was typed into an offer line, when more than
// one does: a click on one (or a key released on the one selected row) hands its
// number back to the offer editor, which fills the line from it. Not modal: the
// offer editor goes on meanwhile.
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class ItemLookup;
}

class ItemLookup : public QWidget {
  Q_OBJECT
 public:
  explicit ItemLookup(QWidget* parent = nullptr);
  ~ItemLookup() override;

  // Lists the items whose number is like the pattern and shows the window.
  void Display(const QString& FilterText);
  // The current row's item goes to the offer editor; the window closes.
  void ChooseItem();
  const QString& FilterText() const { return filterText_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void columnSetUp();

  std::unique_ptr<Ui::ItemLookup> ui;
  QString filterText_;
};
