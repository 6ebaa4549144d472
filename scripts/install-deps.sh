#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Only what is missing is installed, so a second call costs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang clang-format
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-tools-dev-tools
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libqt6svg6 qt6-qpa-plugins qml6-module-qtmultimedia
  libsndfile1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libminizip-dev
  parallel unzip
  xvfb xauth xdotool x11-utils imagemagick
  poppler-utils zlib1g-dev
  pulseaudio pulseaudio-utils
  fonts-liberation2 fonts-dejavu-core
  locales
  python3 python3-mpmath
  dbus at-spi2-core python3-pyatspi
  # Reading the windows' words back from their photographs (3.3 MB to download).
  tesseract-ocr tesseract-ocr-eng tesseract-ocr-rus
  dpkg-dev file desktop-file-utils appstream
  # The calculation note's Word document opened as users open it: LibreOffice's
  # writer and its formula module without the desktop (about 40 MB to download,
  # 150 MB installed, a minute to install; a conversion takes some seconds).
  libreoffice-writer-nogui libreoffice-math-nogui
  # The note's LaTeX file compiled as a student compiles it: pdflatex with the
  # Cyrillic fonts (T2A) and their Type 1 outlines (about 70 MB to download, 190 MB
  # installed; the first compile makes the font metrics, about half a minute).
  texlive-latex-base texlive-latex-recommended texlive-lang-cyrillic cm-super
  # The note's HTML as a reader's browser shows it: Chromium, headless, prints it with
  # its own MathML layout (about 120 MB to download, 410 MB installed, half a minute
  # to install; a print takes some seconds). Its math font is TeX Live's Latin Modern
  # Math (fonts-lmodern, which texlive-latex-base brings).
  chromium
  # The package test: Debian's checker of packages (about 120 Perl packages,
  # 7 MB to download, 24 MB installed) and man, to render the manual pages.
  lintian man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The program is tested under comma locales (ru_RU, de_DE) and point locales (en_US, C).
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf8$' ||
   ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$' ||
   ! locale -a 2>/dev/null | grep -qi '^en_US\.utf8$'; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/; s/^# *\(en_US.UTF-8 UTF-8\)/\1/; s/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
