// One more wrong name, of an area not built yet, and one that the documentation lists.
void open() {
  FormCalls::Open("frmActivity");
  FormCalls::Open(QStringLiteral("kundeform"));
}
