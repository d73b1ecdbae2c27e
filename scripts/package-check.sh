#!/usr/bin/env bash
# make package-check: checks the package that make package left in BUILD (default build/).
# Fails on any lintian error or warning that the package's lintian overrides
# (packaging/deb/usr/share/lintian/overrides/skyhop) do not explain, on
# maintainer scripts (with a postrm, apt-get remove would leave the package behind as "rc"),
# and on a changelog or metainfo that lags behind the package's version.
#
#   scripts/package-check.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

debs=("$build"/skyhop_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package-check: expected one $build/skyhop_*.deb, found: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}
status=0

scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(preinst|postinst|prerm|postrm|triggers)$' || true)
if [ -n "$scripts" ]; then
  echo "package-check: $deb has maintainer scripts:" $scripts >&2
  status=1
fi

version=$(dpkg-deb --field "$deb" Version)
data() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/$1"; }
changelog_version=$(data doc/skyhop/changelog.Debian.gz | gzip -dc | sed -n '1s/^skyhop (\([^)]*\)).*/\1/p')
if [ "$changelog_version" != "$version" ]; then
  echo "package-check: the package is $version, packaging/changelog's newest entry '$changelog_version'" >&2
  status=1
fi
release=$(data metainfo/org.example.skyhop.metainfo.xml | grep -o -m1 '<release version="[^"]*"' | cut -d'"' -f2)
if [ "$release" != "${version%-*}" ]; then
  echo "package-check: the package is ${version%-*}, the metainfo's newest release '$release'" >&2
  status=1
fi

# Overridden tags do not fail (with --show-overrides, lintian 2.116 would count them).
echo "package-check: lintian $deb"
if ! lintian --fail-on error,warning "$deb"; then
  echo "package-check: lintian found errors or warnings" >&2
  status=1
fi
[ $status -eq 0 ] && echo "package-check: $deb passes"
exit $status
