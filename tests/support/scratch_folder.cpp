// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "scratch_folder.h"

#include <QDir>

ScratchFolder::ScratchFolder()
    : previous_(QDir::currentPath())
{
    entered_ = dir_.isValid() && QDir::setCurrent(dir_.path());
}

// Windows removes no folder that is some process's current one: the folder
// before is entered again first, and only then is the scratch one removed.
ScratchFolder::~ScratchFolder()
{
    if (entered_)
        QDir::setCurrent(previous_);
}
