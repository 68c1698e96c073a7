#pragma once
// Binding the shared objects (workspace, main database, the user's merge
// database, the user's number, the global object) to the logged-on user's
// databases, and releasing them at close-down.
namespace modExternal {

void BindExternalComponents();
void ReleaseExternalComponents();

}  // namespace modExternal
