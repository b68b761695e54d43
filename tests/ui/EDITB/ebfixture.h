// What the EDITB window tests share: File Open and Import > Transport file
// through their dialogs, the file name typed as a user types it.
#ifndef EBFIXTURE_H
#define EBFIXTURE_H

#include "uitest.h"

#include "editb_res.h"
#include "menus.h"

#include <dlgs.h>
#include <windows.h>

#include <string>
#include <vector>

namespace eb {

// File Open of `file`; a save question for the input before answered No.
inline void Open(const std::string &file)
{
    ui::OnDialog([file](HWND dlg) {
        SetDlgItemTextA(dlg, cmb13, file.c_str());
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDOK));
    });
    ui::AnswerBoxes({IDNO});
    ui::Command(IDM_OPEN);
    ui::Pump(10);
    ui::OnDialog(nullptr);
    ui::AnswerBoxes({});
}

// Import > Transport file of the deck `file`, the question answered Yes;
// the boxes shown.
inline std::vector<ui::Box> Import(const std::string &file)
{
    ui::OnDialog([file](HWND dlg) {
        SetDlgItemTextA(dlg, edt1, file.c_str());
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ui::AnswerBoxes({IDYES});
    ui::Command(IDM_IMPORT_TRANSPORT);
    ui::Pump(5);
    ui::OnDialog(nullptr);
    ui::AnswerBoxes({});
    return ui::TakeBoxes();
}

}  // namespace eb

#endif
