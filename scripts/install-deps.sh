#!/usr/bin/env bash
# Installs the Debian 12 packages Pastimo needs, where they are missing.
#   scripts/install-deps.sh program   what building and running the program needs: the compiler,
#                                     CMake and Ninja, Qt, Hunspell with its dictionary, libsndfile
#                                     and ALSA, xcb (the X11 requests Qt does not make for it), and
#                                     the fonts the windows and printouts are drawn in
#   scripts/install-deps.sh           that and what the checks need besides: clang 14 with its
#                                     sanitizer and libFuzzer runtimes builds the sanitizer tree
#                                     (the tests under the sanitizers and the fuzz targets), lld
#                                     links, clang-format 14 checks the formatting, Xvfb with
#                                     openbox gives the journey tests a real X server with a window
#                                     manager (xprop, of x11-utils, tells when it is up), whose
#                                     test extension (libxcb-xtest0-dev) they type and click
#                                     through, and
#                                     python3 runs the content tools whose output CI compares with
#                                     the committed files
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev
          libhunspell-dev hunspell-en-us libsndfile1-dev libasound2-dev libxcb1-dev
          fonts-liberation fonts-dejavu-core)
case "${1:-}" in
program) ;;
"") packages+=(clang-14 libclang-rt-14-dev libfuzzer-14-dev clang-format-14 lld
               xvfb openbox x11-utils libxcb-xtest0-dev python3) ;;
*) echo "install-deps: unknown choice '$1' (program, or nothing for everything)" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
