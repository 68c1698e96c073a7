/*
 * Builds the repeat-password dialog from its form, upper-cases the text as it is typed and stores
 * it in the session when OK is clicked.
 */
#include "NewP.h"

#include "SessionState.h"
#include "modTranslateUtil.h"
#include "ui_NewP.h"

NewP::NewP(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::NewP>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  connect(ui->txtPassword, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Keeps the cursor where it was; otherwise setText would move it to the end.
    const int pos = ui->txtPassword->cursorPosition();
    ui->txtPassword->setText(text.toUpper());
    ui->txtPassword->setCursorPosition(pos);
  });
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] {
    Session().RepeatedPassword = ui->txtPassword->text();
    accept();
  });
  modTranslateUtil::TranslateForm(this);
}

NewP::~NewP() = default;
