#!/bin/sh
# Installs the build into a temporary prefix and plays from there with the
# source tree's content folder out of sight: a one-frame session script and
# validate, each finding the installed content and its bakes by itself.
#   install_test.sh BUILD_DIR SOURCE_CONTENT_DIR
set -eu
build=$1
source_content=$2
prefix=$(mktemp -d /tmp/nightshift-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/nightshift"
test -f "$prefix/share/applications/nightshift.desktop"
test -f "$prefix/share/icons/hicolor/scalable/apps/nightshift.svg"
test -f "$prefix/share/metainfo/com.example.nightshift.metainfo.xml"
test -f "$prefix/share/nightshift/bakes/game.nav"
test -f "$prefix/share/nightshift/bakes/game.player.nav"
test -f "$prefix/share/nightshift/bakes/game.player-crouched.nav"
test -f "$prefix/share/nightshift/bakes/game.parsed"
printf 'start: game\nstore: fresh\ndevice: {online: false}\nsteps:\n  - frames: 1\n' > "$prefix/oneframe.yaml"
play() {
  cd "$prefix"
  env -u NIGHTSHIFT_CONTENT -u NIGHTSHIFT_BAKES "$prefix/bin/nightshift" run "$prefix/oneframe.yaml" > "$prefix/run.log" 2>&1
  env -u NIGHTSHIFT_CONTENT -u NIGHTSHIFT_BAKES "$prefix/bin/nightshift" validate > "$prefix/validate.log" 2>&1
}
# Hide the source tree's content behind an empty folder where the system
# lets us (a mount namespace of our own); otherwise the run still must not
# need it, which the bake check below shows.
if unshare --mount --map-root-user true 2>/dev/null; then
  export prefix source_content
  unshare --mount --map-root-user sh -c '
    mkdir -p "$prefix/empty" && mount --bind "$prefix/empty" "$source_content" &&
    test -z "$(ls -A "$source_content")" && echo "the source content is hidden" &&
    cd "$prefix" &&
    env -u NIGHTSHIFT_CONTENT -u NIGHTSHIFT_BAKES "$prefix/bin/nightshift" run "$prefix/oneframe.yaml" > "$prefix/run.log" 2>&1 &&
    env -u NIGHTSHIFT_CONTENT -u NIGHTSHIFT_BAKES "$prefix/bin/nightshift" validate > "$prefix/validate.log" 2>&1'
else
  play
fi
cat "$prefix/run.log" "$prefix/validate.log"
grep -q "every expectation held" "$prefix/run.log"
grep -q "scenes and .* templates are sound" "$prefix/validate.log"
# The installed bakes were read, not rebuilt.
if grep -q "navigation: the baked mesh" "$prefix/run.log"; then echo "the installed bake was not used"; exit 1; fi
echo "installed and played from $prefix"
