#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Installs what is missing from Debian's archive, then configures and builds.
# Usage: scripts/setup.sh [run|test]   (test also brings the desktop test tools)
set -euo pipefail

purpose=${1:-run}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-"$root/build"}

# The jobs' packages are listed in scripts/packages.
job=build
[ "$purpose" != test ] || job=tests
"$root/scripts/install-packages.sh" --for "$job"

cmake -S "$root" --preset development -B "$build_dir"
cmake --build "$build_dir" --parallel "$(nproc)"
