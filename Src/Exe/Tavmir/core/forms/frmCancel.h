#pragma once
// A small progress window with a heading, a progress text and the button
// "Afbryd" with which the user asks a long loop to stop. It stops nothing
// itself: "Afbryd" raises the cancel flag (Cancel), which the running loop
// reads between its steps. The loop lets events run on every step, so that
// the press is delivered:
//
//     frmCancel::Instance()->Init(heading, "0/" + total);
//     for (...) {
//       QCoreApplication::processEvents();
//       if (frmCancel::Instance()->Cancel()) break;
//       if (step % 5 == 0) frmCancel::Instance()->SetTekst(...);
//     }
//     frmCancel::Afslut();
#include <QDialog>
#include <memory>

namespace Ui {
class frmCancel;
}

class frmCancel : public QDialog {
  Q_OBJECT
 public:
  // The one instance, loaded when needed.
  static frmCancel* Instance();
  // Unloads the instance.
  static void Afslut();

  ~frmCancel() override;

  // Centres the window in the main window, shows the heading and the progress
  // text, clears the cancel flag and shows the window (not modal).
  void Init(const QString& Overskrift, const QString& Tekst);
  void SetTekst(const QString& Tekst);
  // The cancel flag: True once the user pressed "Afbryd".
  bool Cancel() const;
  QString Overskrift() const;
  QString Tekst() const;

 private:
  explicit frmCancel(QWidget* parent = nullptr);
  std::unique_ptr<Ui::frmCancel> ui;
};
