#pragma once
// The items whose number matches what was typed into an offer line, when more than
// one does: a click on one (or a key released on the one selected row) hands its
// number back to the window that opened the look-up, which fills the line from it.
// Not modal: that window goes on meanwhile.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class ItemLookup;
}

class ItemLookup : public QWidget {
  Q_OBJECT
 public:
  explicit ItemLookup(QWidget* parent = nullptr);
  ~ItemLookup() override;

  // What the look-up hands back: the chosen item's number and the pattern.
  using Chosen = std::function<void(const QString& itemNo, const QString& filterText)>;
  // Lists the items whose number is like the pattern and shows the window; the item chosen
  // goes to `chosen` while `opener` is open, and the user goes on in the opener.
  void Display(const QString& FilterText, QWidget* opener = nullptr, Chosen chosen = {});
  // The current row's item goes to the opener; the window closes.
  void ChooseItem();
  const QString& FilterText() const { return filterText_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void columnSetUp();

  std::unique_ptr<Ui::ItemLookup> ui;
  QString filterText_;
  QPointer<QWidget> opener_;
  Chosen chosen_;
};
