#pragma once
// The developer tools' windows: frmDebug and frmDevTest.
void RegisterDevTools();
