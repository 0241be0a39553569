#!/usr/bin/env bash
# Checks a built package the way Debian would: lintian must report no error and no warning
# that lintian-overrides does not explain, and the menu entry and AppStream data inside it
# must pass their validators.
#   check-package.sh KYRVO.deb
set -euo pipefail
deb=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "lintian $(basename "$deb"):"
# Overridden tags are listed too (as O:), so what is explained stays in sight. Lintian's own
# --fail-on counts overridden tags once they are shown, so the verdict is read from its report.
lintian --display-info --show-overrides "$deb" 2>&1 | grep -v '^running with root privileges' |
  tee "$tmp/lintian.txt"
if grep -q '^[EW]: ' "$tmp/lintian.txt"; then
  echo "check-package: lintian reports errors or warnings that packaging/lintian-overrides does not explain" >&2
  exit 1
fi

dpkg-deb -x "$deb" "$tmp"
desktop-file-validate "$tmp"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$tmp"/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$tmp/usr"
echo "check-package: $(basename "$deb") passes lintian and the desktop validators"
