#pragma once
// The items register (Admin, System Data, Offers, Products): the priced items that
// offer lines are made from, a list and six boxes to add or change one. An item that
// offer lines use can neither be renumbered nor deleted. When the window closes with
// "Cancel", an open project card reads its products again.
#include <QWidget>
#include <memory>

namespace Ui {
class produkter1;
}

class produkter1 : public QWidget {
  Q_OBJECT
 public:
  explicit produkter1(QWidget* parent = nullptr);
  ~produkter1() override;

  // "Delete", "New" and the list together.
  void EnableItemButtons(bool Enabled);
  // The six boxes; Clear also empties them.
  void EnableItemFields(bool Enabled, bool Clear);

  // The list's click: the current item into the boxes (not from the first column).
  void GridClick();
  // The buttons.
  void New();
  void Ok();
  void Delete();
  void Cancel();

  bool Adding() const { return adding_; }

 private:
  void loadItems(const QString& currentItem = {});
  void columnSetUp();
  // Writes the boxes into the list's row (new or current) and stores it.
  void store(bool add);

  std::unique_ptr<Ui::produkter1> ui;
  bool adding_ = true;
};
