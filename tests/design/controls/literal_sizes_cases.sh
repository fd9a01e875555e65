#!/usr/bin/env bash
# The literal-size check on a throw-away tree: each line of QML below either
# passes or fails the check, and the allow-list lets a listed literal through.
set -uo pipefail
SCRIPT=$1
TREE=$(mktemp -d)
trap 'rm -rf "$TREE"' EXIT
mkdir -p "$TREE/scripts" "$TREE/src/screen" "$TREE/src/design"
cp "$SCRIPT" "$TREE/scripts/check-literal-sizes"
failures=0

check() { # expected line
  local expected=$1 line=$2
  printf 'import QtQuick\nItem {\n%s\n}\n' "$line" >"$TREE/src/screen/Screen.qml"
  : >"$TREE/scripts/literal-sizes.allow"
  if bash "$TREE/scripts/check-literal-sizes" >/dev/null 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "expected $expected, got $got: $line"
    failures=$((failures + 1))
  fi
}

check fail '    font.pixelSize: 14'
check fail '    radius: 8'
check fail '    spacing: 6'
check fail '    spacing: 0'
check fail '    columnSpacing: 10'
check fail '    padding: 0'
check fail '    leftPadding: 9'
check fail '    horizontalPadding: 130'
check fail '    verticalPadding: 18 // card'
check fail '    anchors.margins: 0'
check fail '    Layout.leftMargin: 0'
check fail '    anchors.leftMargin: 12'
check fail '    anchors.margins: 16'
check fail '    anchors.margins: -4'
check fail '    anchors.bottomMargin: 8.5 // under the badge'
check fail '    Layout.topMargin: 6'
check fail '    Layout.margins: 10'
check fail '    topMargin: 12'
check fail '    bottomMargin: 1'
check fail '    Item { anchors.rightMargin: 19; width: 4 }'
check fail '    Rectangle { radius: 8; color: "red" }'
check fail '    Row { spacing: 0 }'
check pass '    spacing: Theme.spaceNone'
check pass '    padding: Theme.spaceControl'
check pass '    readonly property int cardPadding: 18'
check pass '    leftPadding: root.cardPadding'
check pass '    anchors.margins: Theme.spaceCard'
check pass '    // spacing: 4'
check pass '    anchors.leftMargin: Theme.spaceGroup'
check pass '    anchors.margins: -Theme.spaceTight'
check pass '    Layout.topMargin: root.headerGap'
check pass '    readonly property int editorClearance: 170'
check pass '    property real sideMargin: 19'
check pass '    // anchors.topMargin: 10'

# The design system itself holds the scale.
printf 'import QtQuick\nItem {\n    spacing: 0\n}\n' >"$TREE/src/design/Control.qml"
check pass '    spacing: Theme.spaceNone'
rm "$TREE/src/design/Control.qml"

# A listed literal passes; one more of the same does not.
printf 'import QtQuick\nItem {\n    padding: 4\n}\n' >"$TREE/src/screen/Screen.qml"
echo "src/screen/Screen.qml padding 4 1" >"$TREE/scripts/literal-sizes.allow"
bash "$TREE/scripts/check-literal-sizes" >/dev/null 2>&1 || { echo "a listed literal failed"; failures=$((failures + 1)); }
printf 'import QtQuick\nItem {\n    padding: 4\n    Item { padding: 4 }\n}\n' >"$TREE/src/screen/Screen.qml"
bash "$TREE/scripts/check-literal-sizes" >/dev/null 2>&1 && { echo "a second literal passed"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "literal size cases: all as expected"
exit "$failures"
