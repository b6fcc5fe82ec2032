#!/usr/bin/env bash
# Validates the software-centre entry as a software centre reads it, with the network: appstreamcli
# fetches the homepage and every screenshot. The package test validates the same file with --no-net;
# this is the check for a build configured with the publisher's real web site:
#
#   MATCHDAY_CMAKE_ARGS=-DMATCHDAY_WEBSITE=https://tips.example.net/ bash scripts/setup.sh --app
#   bash scripts/check-metainfo.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"
metainfo="$build/packaging/org.matchday.Matchday.metainfo.xml"
[[ -f "$metainfo" ]] || { echo "check-metainfo: $metainfo is missing; configure the build first (scripts/setup.sh)" >&2; exit 1; }
appstreamcli validate --strict "$metainfo"
