#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tools and its tests need, and generates the
# locales the tests read. Only what is missing is set up; sudo is used when not root.
# Exit status: 0 when all is there, 3 when something is missing and this user cannot install it
# (not root, and no sudo or a sudo this user may not use); the message names the one command to
# run as root. Any other failure says which step failed and the command to try again.
set -euo pipefail

# The page checks' browser driver (scripts/test-web.sh) needs this; Debian 12's nodejs is 18.
node_major_needed=18

packages=(
  g++ cmake ninja-build make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
  fonts-dejavu-core sox locales
  clang libclang-rt-14-dev
  clang-format appstream desktop-file-utils dpkg-dev file ccache mold
  # the real-window test: a virtual display and real key presses
  xvfb xdotool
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

# Says why this user cannot install what is missing, and how to do it as root.
cannot_install() {
  echo "install-deps: $1" >&2
  ((${#missing[@]} == 0)) || echo "Missing Debian packages: ${missing[*]}" >&2
  ((${#missing_locales[@]} == 0)) || echo "Missing locales: ${missing_locales[*]}" >&2
  echo "Run this as root, then try again:" >&2
  echo "    su -c '$(realpath "$0")'" >&2
  exit 3
}

# Stops with the step that failed and the command that repeats it.
failed() {
  echo "install-deps: $1 failed (its message is above). Fix that, then run:" >&2
  echo "    $2" >&2
  exit 1
}

check_node() {
  local version
  if ! version=$(node -p 'process.versions.node' 2>/dev/null); then
    echo "install-deps: Node.js ${node_major_needed} or newer is needed and 'node' does not run." >&2
    echo "    apt-get install nodejs    # as root; Debian 12's is ${node_major_needed}" >&2
    exit 1
  fi
  if ((${version%%.*} < node_major_needed)); then
    echo "install-deps: Node.js ${node_major_needed} or newer is needed; $(command -v node) is ${version}." >&2
    echo "    apt-get install nodejs    # as root; Debian 12's is ${node_major_needed}" >&2
    exit 1
  fi
}

if ((${#missing[@]} == 0 && ${#missing_locales[@]} == 0)); then
  check_node
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    cannot_install "this user is not root and there is no sudo to become it."
  fi
  # A sudo that asks for a password may still refuse this user: ask it once, here.
  if ! sudo -n true 2>/dev/null; then
    if [[ ! -t 0 ]]; then
      cannot_install "this user is not root, and sudo wants a password but there is no terminal to ask for it."
    fi
    if ! sudo -v; then
      cannot_install "this user is not root and may not use sudo."
    fi
  fi
  as_root=(sudo)
fi
root_prefix=""
((${#as_root[@]} == 0)) || root_prefix="sudo "

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq ||
    failed "apt-get update" "${root_prefix}apt-get update"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    failed "installing the packages" \
      "${root_prefix}apt-get install --no-install-recommends ${missing[*]}"
fi

if ((${#missing_locales[@]} > 0)); then
  echo "Generating locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    line="$l UTF-8"
    if grep -qE "^# *${line}\$" /etc/locale.gen; then
      "${as_root[@]}" sed -i -E "s/^# *(${line})\$/\\1/" /etc/locale.gen ||
        failed "enabling ${l} in /etc/locale.gen" "$(realpath "$0")"
    elif ! grep -qxF "$line" /etc/locale.gen; then
      echo "$line" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null ||
        failed "adding ${l} to /etc/locale.gen" "$(realpath "$0")"
    fi
  done
  "${as_root[@]}" locale-gen >/dev/null || failed "locale-gen" "${root_prefix}locale-gen"
fi

check_node
