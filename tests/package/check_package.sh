#!/usr/bin/env bash
# Builds the Debian package into a fresh folder with CPack (as `make package` does),
# then checks what it holds and declares, has Debian's lintian check it, renders its
# manual pages, and runs the programs from its unpacked files.
#
#   check_package.sh BUILD_DIR PROGRAM_VERSION PACKAGE_VERSION
set -uo pipefail
build=$(realpath "$1")
program_version=$2
version=$3
work=$(mktemp -d /tmp/tervox-package.XXXXXX)
trap 'rm -rf "$work"' EXIT

failures=0
ok() { echo "ok: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

(cd "$build" && cpack --config CPackConfig.cmake -B "$work/out") >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$work/out/tervox_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { ls "$work/out"; echo "FAIL: no $(basename "$deb")"; exit 1; }
ok "$(basename "$deb"), $(stat -c %s "$deb") bytes"

# The files a desktop installation needs.
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/tervox ./usr/bin/tervox-calc ./usr/share/tervox/ovix.dat \
    ./usr/share/applications/tervox.desktop \
    ./usr/share/icons/hicolor/scalable/apps/tervox.svg \
    ./usr/share/icons/hicolor/32x32/apps/tervox.png \
    ./usr/share/icons/hicolor/48x48/apps/tervox.png \
    ./usr/share/icons/hicolor/64x64/apps/tervox.png \
    ./usr/share/icons/hicolor/128x128/apps/tervox.png \
    ./usr/share/icons/hicolor/256x256/apps/tervox.png \
    ./usr/share/metainfo/org.tervox.calc.metainfo.xml \
    ./usr/share/man/man1/tervox.1.gz ./usr/share/man/man1/tervox-calc.1.gz \
    ./usr/share/doc/tervox/copyright ./usr/share/doc/tervox/changelog.Debian.gz; do
  grep -qxF "$path" <<<"$listing" && ok "holds $path" || fail "no $path"
done
# Nothing of the build's own libraries or headers.
if grep -qE '\.(a|h)$|/include/' <<<"$listing"; then fail "holds build files"; else ok "no build files"; fi

# The control file: name, version, and dependencies read from the programs.
[[ $(dpkg-deb -f "$deb" Package) == tervox ]] && ok "Package: tervox" || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] && ok "Version: $version" || fail "version"
[[ $version == "$program_version"-* ]] && ok "the program's version $program_version" \
  || fail "version $version is not the program's $program_version with a revision"
# The extended description as written, not a CMake list joined with ";".
if dpkg-deb -f "$deb" Description | grep -q ' ;'; then
  dpkg-deb -f "$deb" Description; fail "stray ' ;' in the description"
else ok "description without list separators"; fi
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libqt6widgets6 libqt6multimedia6 libsndfile1 libminizip1; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" && ok "depends on $lib" || fail "no dependency on $lib"
done

# Unpacked, as the package manager lays it out (below a temporary root).
root=$work/root
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
desktop-file-validate "$root/usr/share/applications/tervox.desktop" >"$work/dfv.log" 2>&1
if [[ $? -eq 0 && ! -s $work/dfv.log ]]; then ok "desktop-file-validate, no hints"
else cat "$work/dfv.log"; fail "desktop-file-validate"; fi
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tervox.calc.metainfo.xml" \
  && ok "appstreamcli validate" || fail "appstreamcli validate"
# Both languages of the windows in the menu entry and the software centre's page.
for key in 'GenericName[ru]=' 'Comment[ru]=' 'Keywords[ru]='; do
  grep -qF "$key" "$root/usr/share/applications/tervox.desktop" \
    && ok "menu entry has $key" || fail "menu entry lacks $key"
done
for element in '<summary xml:lang="ru">' '<p xml:lang="ru">' '<li xml:lang="ru">'; do
  grep -qF "$element" "$root/usr/share/metainfo/org.tervox.calc.metainfo.xml" \
    && ok "metadata has $element" || fail "metadata lacks $element"
done

# The changelog's latest entry is this package.
gzip -dc "$root/usr/share/doc/tervox/changelog.Debian.gz" >"$work/changelog" 2>/dev/null
latest=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)
[[ $latest == "$version" ]] && ok "changelog's latest entry is $version" \
  || fail "changelog's latest entry is '$latest', the package $version (add an entry to packaging/changelog)"

# Debian's own checker: no error, and no warning but the justified ones below.
justified=(
  # There is one changelog entry and the revision is 1, as for a package's first
  # upload to Debian, which closes the bug that announced it. This package is not
  # made for the Debian archive and has no such bug; the tag goes once the
  # changelog has a second entry.
  initial-upload-closes-no-bugs
)
if ! command -v lintian >/dev/null; then
  fail "lintian is not installed (scripts/install-deps.sh installs it)"
else
  lintian --no-cfg --ignore-lintian-env --no-override --fail-on none --display-info \
    --tag-display-limit 0 --color never "$deb" >"$work/lintian.out" 2>"$work/lintian.err"
  status=$?
  cat "$work/lintian.out"
  if ((status != 0)); then
    cat "$work/lintian.err"; fail "lintian exited $status"
  fi
  # "E: tervox: TAG [detail]" and "W: tervox: TAG [detail]"
  unjustified=$(awk '$1 == "E:" || $1 == "W:" { print $3 }' "$work/lintian.out" | sort -u \
    | grep -vxF -f <(printf '%s\n' "${justified[@]}"))
  if [[ -n $unjustified ]]; then fail "lintian: $(echo $unjustified)"
  else ok "lintian: no error, no unjustified warning"; fi
fi

# The manual pages render without a warning, and tervox-calc's names every option
# of its --help (it is made from that text).
for page in tervox tervox-calc; do
  file=$root/usr/share/man/man1/$page.1.gz
  MANWIDTH=80 man --warnings -l "$file" >"$work/$page.txt" 2>"$work/$page.err"
  if [[ $? -eq 0 && ! -s $work/$page.err && -s $work/$page.txt ]]; then ok "man $page renders"
  else cat "$work/$page.err"; fail "man $page"; fi
done
"$root/usr/bin/tervox-calc" --help >"$work/help.txt" 2>&1
options=$(grep -oE -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u)
missing=$(grep -vxF -f <(grep -oE -- '--[a-z][a-z-]*' "$work/tervox-calc.txt" | sort -u) <<<"$options")
if [[ -n $options && -z $missing ]]; then ok "man tervox-calc names the $(wc -l <<<"$options") options of --help"
else fail "man tervox-calc lacks: $(echo $missing)"; fi

# The command-line calculator computes a run from the unpacked files.
report=$work/report/result.txt
mkdir -p "$work/report"
LC_ALL=C.UTF-8 "$root/usr/bin/tervox-calc" --decimal-separator , --report "$report" >"$work/calc.out" 2>&1
status=$?
if [[ $status -eq 0 ]] && grep -q "Pip" "$report" 2>/dev/null; then ok "tervox-calc computed a run"
else cat "$work/calc.out"; fail "tervox-calc exited $status"; fi
# The programs use nothing of the build tree.
for program in tervox tervox-calc; do
  if ldd "$root/usr/bin/$program" | grep -qF "$build"; then fail "$program links into the build"
  else ok "$program needs no build file"; fi
done

# The program finds its data folder relative to itself (usr/bin/../share/tervox) when
# started from a folder without the sound track. Offscreen and without a sound
# server it then waits on a message box; its working directory is what counts.
mkdir -p "$work/empty"
(cd "$work/empty" && QT_QPA_PLATFORM=offscreen PULSE_SERVER=unix:/nonexistent/native \
  HOME=$work/home exec "$root/usr/bin/tervox") >/dev/null 2>&1 &
pid=$!
cwd=
for _ in $(seq 100); do
  cwd=$(readlink "/proc/$pid/cwd" 2>/dev/null)
  [[ $cwd == "$root/usr/share/tervox" ]] && break
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[[ $cwd == "$root/usr/share/tervox" ]] && ok "tervox works in its data folder" \
  || fail "tervox works in '$cwd'"

echo "$failures failure(s)"
((failures == 0))
