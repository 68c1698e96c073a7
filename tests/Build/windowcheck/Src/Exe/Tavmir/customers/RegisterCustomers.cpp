// The customers register their editor.
void RegisterCustomers() {
  FormRegistry::Register(QStringLiteral("kundeform"), [] { return new kundeform; });
}
