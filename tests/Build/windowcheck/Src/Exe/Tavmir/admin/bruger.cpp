// The wrong call the check must find: the administration opening the customer editor by name.
// (Named in a comment, kundeform is no call.)
void open() { FormCalls::Call(QStringLiteral("kundeform"), "Display"); }
