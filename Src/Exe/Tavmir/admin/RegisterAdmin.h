#pragma once
// The administration windows: the code lists frmSimpleList1 and frmSimpleList2,
// the currency list frmStdList2 and the own company Firma_s.
void RegisterAdmin();
