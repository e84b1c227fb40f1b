#!/usr/bin/env bash
# Fails when a C++ file that git tracks differs from what .clang-format makes
# of it; `clang-format -i FILE` mends it. clang-format comes with
# `scripts/install-deps.sh test`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "check-format.sh: every C++ file is formatted"
