// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QMargins>

#include <chrono>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

// Asks the window manager what frame it will put round a window that is not
// mapped yet (_NET_REQUEST_FRAME_EXTENTS), and waits up to the given time
// for the answer. Device pixels; nothing when the window manager does not
// offer this or does not answer in time.
std::optional<QMargins> RequestFrameExtents(xcb_connection_t *connection, std::uint32_t window,
                                            std::chrono::milliseconds patience);
