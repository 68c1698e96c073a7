#pragma once
// The configuration window: the installation's switches and document settings,
// for administrators. Nothing is stored until Ok.
#include <QWidget>
#include <memory>

class QCheckBox;
namespace Ui {
class frmConfig;
}

class frmConfig : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int LanguageID READ LanguageID WRITE SetLanguageID)
 public:
  explicit frmConfig(QWidget* parent = nullptr);
  ~frmConfig() override;

  // Opens the window on the stored values (administrators only); the window, or nothing.
  static frmConfig* Display();

  // Refills the file-location list in the current language (database 6.2 and later).
  void SetLanguageID(int languageId);
  int LanguageID() const { return languageId_; }

 private:
  // The check box of switch n, or nothing when the switch has none.
  QCheckBox* box(int n) const;
  // Ticked means on, except for modules and disabled features, where ticked means off.
  static bool inverted(int n) { return (n >= 10 && n < 20) || n >= 30; }
  void load();
  void applyGates();
  void changed();
  void restoreDefaults();
  void save();
  void browse();

  std::unique_ptr<Ui::frmConfig> ui;
  int languageId_ = 0;
};
