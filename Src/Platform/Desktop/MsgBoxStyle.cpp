/*
 * Turns a numbered message-box style into a MessageBoxRequest and shows it through the installed
 * dialog service. Three bit fields of the style are decoded separately.
 */
#include "MsgBoxStyle.h"

namespace Desktop {

MessageBoxRequest styledRequest(const QString& text, const QString& title, int style) {
  MessageBoxRequest r;
  r.text = text;
  r.title = title;
  // The low four bits choose the buttons; values 6 to 15 fall back to Ok.
  switch (style & 0x0F) {
    case MsgBox::OKCancel:
      r.buttons = MsgButtons::OkCancel;
      break;
    case MsgBox::AbortRetryIgnore:
      r.buttons = MsgButtons::AbortRetryIgnore;
      break;
    case MsgBox::YesNoCancel:
      r.buttons = MsgButtons::YesNoCancel;
      break;
    case MsgBox::YesNo:
      r.buttons = MsgButtons::YesNo;
      break;
    case MsgBox::RetryCancel:
      r.buttons = MsgButtons::RetryCancel;
      break;
    default:
      r.buttons = MsgButtons::Ok;
      break;
  }
  // Bits 16 to 64 choose the icon; 0, or any pattern not listed, gives no icon.
  switch (style & 0x70) {
    case MsgBox::Critical:
      r.icon = MsgIcon::Critical;
      break;
    case MsgBox::Question:
      r.icon = MsgIcon::Question;
      break;
    case MsgBox::Exclamation:
      r.icon = MsgIcon::Exclamation;
      break;
    case MsgBox::Information:
      r.icon = MsgIcon::Information;
      break;
    default:
      r.icon = MsgIcon::None;
      break;
  }
  // 3 wins when both default bits are set. Style 292 (256+32+4) gives Yes/No, a question icon and
  // default button 2.
  r.defaultButton = (style & MsgBox::DefaultButton3) ? 3 : (style & MsgBox::DefaultButton2) ? 2 : 1;
  return r;
}

int showStyled(const QString& text, const QString& title, int style) {
  // The cast yields the MsgBox answer numbers because MsgResult uses those same values.
  return static_cast<int>(Dialogs().messageBox(styledRequest(text, title, style)));
}

}  // namespace Desktop
