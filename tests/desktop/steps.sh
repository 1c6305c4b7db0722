# shellcheck shell=bash
# What a person at the desktop can do and see. Points are in pixels of the client area of $window,
# the window that was last seen.

# Waits until the command succeeds.
eventually() {
  local deadline=$((SECONDS + 60))
  until "$@" 2>/dev/null; do
    if ((SECONDS > deadline)); then
      echo "FAILED: $*; the windows are:" >&2
      wmctrl -lG >&2
      screenshot failure
      exit 1
    fi
    sleep 0.02
  done
}

start() {
  (cd / && exec "$@") &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
}

# Waits for the program to end, and fails unless its status is 0.
ends() {
  eventually has_ended
  wait "$pid"
}
has_ended() { ! kill -0 "$pid"; }

# sees TITLE [LEFT,TOP WIDTHxHEIGHT]: the active window has this title. Given the place of its
# client area, it is also the only window.
sees() { eventually is_active "$@"; }
is_active() {
  window=$(xdotool getactivewindow) && [[ $(xdotool getwindowname "$window") == "$1" ]] || return
  (($# == 1)) || [[ $(wmctrl -l | wc -l) == 1 && $(client_area) == "$2 $3" ]]
}
client_area() {
  xwininfo -id "$window" |
    awk '/Absolute|Width|Height/ { v[++n] = $NF } END { print v[1] "," v[2], v[3] "x" v[4] }'
}
lies_at() { [[ $(client_area) == "$1 "* ]]; }
is_gone() { ! xwininfo -id "$window" | grep IsViewable >/dev/null; }

# click X Y [OPTION...]
click() {
  local left top
  IFS=', ' read -r left top _ < <(client_area)
  xdotool mousemove $((left + $1)) $((top + $2)) click "${@:3}" 1
}
# click_yes [OPTION...]: a question box keeps its buttons in its bottom right corner.
click_yes() {
  local width height
  IFS=' x' read -r _ width height < <(client_area)
  click $((width - 137)) $((height - 23)) "$@"
}
press() { xdotool key "$@"; }
close_box() { wmctrl -ic "$window"; }

# copies PATTERN [KEY...]: after the keys, Ctrl+C copies a text that matches.
copies() {
  # What was copied earlier must not pass for it.
  xclip -in -selection clipboard <<<'nothing yet' &>/dev/null
  eventually clipboard_holds 'nothing yet'
  eventually has_copied "$@"
}
has_copied() { press "${@:2}" ctrl+c && clipboard_holds "$1"; }
clipboard_holds() {
  # shellcheck disable=SC2053  # a pattern is meant
  [[ $(timeout 5 xclip -out -selection clipboard) == $1 ]]
}

# shows PICTURE WIDTHxHEIGHT+LEFT+TOP: that part of the window looks as the picture does.
shows() {
  local difference
  difference=$(import -silent -window "$window" miff:- |
    convert - -crop "$2" +repage "$1" -resize '32x32!' -metric RMSE -compare -format '%[distortion]' info:)
  awk "BEGIN { exit !($difference < 0.03) }"
}

screenshot() {
  [[ -z ${SCREENSHOTS:-} ]] || { sleep 0.5 && import -silent -window root "$SCREENSHOTS/$1.png"; }
}
