# shellcheck shell=bash
# Shell helpers shared by the tests that need a real X display: the tools
# they need, their temporary folder, a virtual X server of 1024x768 and
# stopping what a test started. Sourced by the test scripts, which set wait_s
# and define fail.

# Fails unless every tool named after the first argument is on the PATH; the
# first argument names the packages that bring them.
need_tools() {
  local packages=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (packages $packages)"
  done
}

# Makes the test's temporary folder, $work. When the script ends, what it
# started (xvfb_pid, kelvo_pid, probe_pid, wm_pid) is stopped and the folder removed.
make_work_folder() {
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  work=$(mktemp -d) || fail "cannot make a temporary folder"
  xvfb_pid=""
  kelvo_pid=""
  probe_pid=""
  wm_pid=""
  trap remove_work_folder EXIT
  trap 'exit 1' INT TERM HUP
}

remove_work_folder() {
  stop_process "$kelvo_pid"
  stop_process "$probe_pid"
  stop_process "$wm_pid"
  stop_process "$xvfb_pid"
  # A test may have taken the write permission from folders of its own.
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}

# Stops a background process the test started, if it still runs.
stop_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# Starts Xvfb at $screen_size (1024x768 unless the test sets it; more server
# options may follow, e.g. -wr for a white root window), sets xvfb_pid and
# exports its DISPLAY.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${screen_size:-1024x768}x24" "$@" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local _
  for _ in $(seq $((wait_s * 10))); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb reported no display number within ${wait_s} s"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# Starts openbox on the virtual screen and waits until it manages windows;
# sets wm_pid.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  local _
  for _ in $(seq $((wait_s * 10))); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$work/openbox.log" >&2
  fail "openbox did not start within ${wait_s} s"
}
