#pragma once
// The numbered message-box styles and answers that callers of message boxes
// have always passed around (buttons + icon + default button in one number),
// and their translation to the dialog service's request.
#include "DialogService.h"

namespace Desktop {

namespace MsgBox {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
// Answers.
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace MsgBox

// The request of a numbered style: buttons from the low bits, the icon from 16..64,
// the default button from 256 and 512.
MessageBoxRequest styledRequest(const QString& text, const QString& title, int style);
// Shows a message box of a numbered style through Dialogs() and gives the answer's number.
int showStyled(const QString& text, const QString& title, int style);

}  // namespace Desktop
