// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The whole of a file a test reads, a fixture or a file it checks. A file
// that cannot be read ends the test run: no row may pass on empty bytes.
QByteArray ReadAll(const QString &path);

// Writes a fixture whole: QVERIFY(WriteFixture(...)). A fixture that cannot
// be written fails the test, with the system's reason in its log, instead of
// letting the test go on with a file that is not what it says.
[[nodiscard]] bool WriteFixture(const QString &path, const QByteArray &bytes);

// Every name in a folder, hidden ones too, sorted: what a check that the
// program left nothing, or only what it should, compares.
QStringList EveryNameIn(const QString &folder);
