#pragma once
// The developer's positioning test "DevTest": four data controls on the user
// table, each in a frame with a different look-up control beside its bound
// text box (a plain combo over a pick list, the user combo, the basic combo,
// none). "Tst" of a frame moves its data control to 100 random rows and shows
// the time a move took, or "ERR #<number>" when a move fails. The frame
// without a combo can serve as the calibration that the others subtract.
// Only developers open it (FormRegistry "frmDevTest").
#include <QString>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace Controls {
class DataControl;
}

class frmDevTest : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFrames = 4;
  static constexpr int kWithoutCombo = 3;

  explicit frmDevTest(QWidget* parent = nullptr);
  ~frmDevTest() override;

  // Binds the data controls to the rows of `sql` (all four) and the pick list.
  void AssignSql(const QString& sql);
  // "Tst" of frame i.
  void Test(int frame);
  QPushButton* TestButton(int frame) const { return tst_[static_cast<size_t>(frame)]; }
  Controls::DataControl* Data(int frame) const { return dat_[static_cast<size_t>(frame)]; }
  QCheckBox* CalibrateBox() const { return chkCalibrate_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showPosition(int frame);

  std::array<QGroupBox*, kFrames> fra_{};
  std::array<Controls::DataControl*, kFrames> dat_{};
  std::array<QLineEdit*, kFrames> txt_{};
  std::array<QPushButton*, kFrames> tst_{};
  Controls::DataControl* datList_ = nullptr;
  QComboBox* cboClassic_ = nullptr;
  QCheckBox* chkCalibrate_ = nullptr;
  double calibration_ = 0;  // milliseconds of 100 moves without a combo
};
