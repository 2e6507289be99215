#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tools and its tests need, and generates the
# locales the tests read. Only what is missing is set up; sudo is used when not root.
# Exit status: 0 when all is there, 3 when something is missing and this user cannot install it
# (not root and no sudo); the message names the one command to run as root.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
  fonts-dejavu-core sox locales
  clang libclang-rt-14-dev
  clang-format appstream desktop-file-utils dpkg-dev file
  # the browser build and its checks
  emscripten nodejs npm chromium python3-fonttools python3-brotli
)
# Dates and the language choice are tested in these.
locales=(ru_RU.UTF-8 uk_UA.UTF-8 de_DE.UTF-8
  cs_CZ.UTF-8 hi_IN.UTF-8 th_TH.UTF-8 fa_IR.UTF-8 bg_BG.UTF-8 nb_NO.UTF-8 mt_MT.UTF-8
  ar_SA.UTF-8 ar_EG.UTF-8 en_US.UTF-8 en_GB.UTF-8 ja_JP.UTF-8 zh_CN.UTF-8 he_IL.UTF-8
  tr_TR.UTF-8)

missing=()
for p in "${packages[@]}"; do
  # Some Node.js builds carry their own npm, which Debian's npm package would conflict with.
  if [[ "$p" == npm ]] && command -v npm >/dev/null 2>&1; then
    continue
  fi
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

# `locale -a` spells them ru_RU.utf8.
generated=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' || true)
missing_locales=()
for l in "${locales[@]}"; do
  spelled=$(tr '[:upper:]' '[:lower:]' <<<"${l/UTF-8/utf8}")
  grep -qxF "$spelled" <<<"$generated" || missing_locales+=("$l")
done

if ((${#missing[@]} == 0 && ${#missing_locales[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: this user is not root and there is no sudo to become it." >&2
    ((${#missing[@]} == 0)) || echo "Missing Debian packages: ${missing[*]}" >&2
    ((${#missing_locales[@]} == 0)) || echo "Missing locales: ${missing_locales[*]}" >&2
    echo "Run this as root, then try again:" >&2
    echo "    su -c '$(realpath "$0")'" >&2
    exit 3
  fi
  as_root=(sudo)
fi

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ((${#missing_locales[@]} > 0)); then
  echo "Generating locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    line="$l UTF-8"
    if grep -qE "^# *${line}\$" /etc/locale.gen; then
      "${as_root[@]}" sed -i -E "s/^# *(${line})\$/\\1/" /etc/locale.gen
    elif ! grep -qxF "$line" /etc/locale.gen; then
      echo "$line" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${as_root[@]}" locale-gen >/dev/null
fi
