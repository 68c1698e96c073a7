#include "frmCCSelect.h"

#include "ResumeNext.h"
#include "modTranslateUtil.h"
#include "ui_frmCCSelect.h"

#include <QRadioButton>

frmCCSelect::frmCCSelect(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmCCSelect>()) {
  ui->setupUi(this);
  // The query kind belongs to the standard list only.
  connect(ui->optStandardList, &QRadioButton::toggled, ui->fraKind, &QWidget::setVisible);
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
}

frmCCSelect::~frmCCSelect() = default;
