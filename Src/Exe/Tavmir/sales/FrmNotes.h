#pragma once
// A longer text edited in a small modal dialog (the note of an offer line). The
// caller puts the text in, shows the dialog modally and afterwards reads Save
// (True after OK) and the text.
#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FrmNotes;
}

class FrmNotes : public QDialog {
  Q_OBJECT
 public:
  explicit FrmNotes(QWidget* parent = nullptr);
  ~FrmNotes() override;

  bool Save = false;
  QString Text() const;
  void SetText(const QString& text);

  // Shows the text modally; the new text when the user confirmed a changed one, else nothing.
  static std::optional<QString> Edit(const QString& text);

 private:
  std::unique_ptr<Ui::FrmNotes> ui;
};
