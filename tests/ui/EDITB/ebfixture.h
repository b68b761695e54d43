// What the EDITB window tests share: Import > Transport file through its
// dialog, the file name typed as a user types it.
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

// Import > Transport file of the deck `file`, the question answered Yes;
// the boxes shown.
inline std::vector<ui::Box> Import(const std::string &file)
{
    ui::ImportThroughDialog(IDM_IMPORT_TRANSPORT, file);
    return ui::TakeBoxes();
}

}  // namespace eb

#endif
