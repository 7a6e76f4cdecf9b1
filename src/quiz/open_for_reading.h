// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

class QFile;
class QString;

// Opens an existing file for unbuffered reading, as the question file is
// opened: others may read it meanwhile, and where the system can say so, a
// file that someone holds open for writing is refused. On failure `reason`
// gets the system's words for it.
bool OpenForReading(QFile &file, const QString &fileName, QString *reason);
