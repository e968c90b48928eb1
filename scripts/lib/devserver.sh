# Shared by ./run and scripts/test-window (sourced, not run): starts the local
# server and points a client's writable folder at it.

# start_devserver BUILD_DIR LOG [DATA_HOME]: starts the devserver serving res/ on free ports
# (with --player-level $KH_LEVEL when KH_LEVEL is set, --world $KH_WORLD when KH_WORLD is)
# and sets $server (its pid), $port (http) and $game_port; the caller stops it. With
# DATA_HOME the world's own tables go to the client's writable config folder there
# (a world's "tables"), so the client of the run reads what its server plays.
start_devserver() {
  local build_dir=$1 log=$2 data_home=${3:-}
  # KH_LEVEL=<n> starts the standard world's commander at that level, so the
  # features behind a level gate can be tried; KH_WORLD=<name> plays a world
  # of devserver/worlds/ instead of the standard one, by its name
  # (guild-leader), its file name (guild-leader.json) or a path
  # (switches-all: every event open at once), at the world's own level
  # unless KH_LEVEL names one.
  "$build_dir/devserver/keelhaven-devserver" --port 0 --root "$PWD/res" --worlds "$PWD/devserver/worlds" \
    ${KH_LEVEL:+--player-level "$KH_LEVEL"} ${KH_WORLD:+--world "$KH_WORLD"} \
    ${data_home:+--client-tables "$data_home/keelhaven/res/config"} >"$log" 2>&1 &
  server=$!
  port=""
  game_port=""
  for _ in $(seq 1 100); do
    port=$(sed -n 's/^devserver: http listening on [^:]*:\([0-9]*\).*/\1/p' "$log" | head -n1)
    game_port=$(sed -n 's/^devserver: game listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log" | head -n1)
    [ -n "$port" ] && [ -n "$game_port" ] && return 0
    kill -0 "$server" 2>/dev/null || { cat "$log"; echo "the devserver did not start" >&2; return 1; }
    sleep 0.1
  done
  cat "$log"
  echo "the devserver did not report its ports" >&2
  return 1
}

# write_client_settings DATA_HOME [CONNECT [DEV_RES]]: the client's web service,
# content delivery and game connection on the local server; the desktop connects
# straight to it with a development user id (the local server checks no secret)
# unless CONNECT is false. DEV_RES is the build folder's development resources
# (the placeholder atlas).
write_client_settings() {
  local connect=${2:-true} dev_res=${3:-}
  mkdir -p "$1/keelhaven"
  cat >"$1/keelhaven/settings.json" <<JSON
{ "platform": { "web": "http://127.0.0.1:$port/", "downloadUrl": "http://127.0.0.1:$port/cdn/" },
  "io": { "server_ip": "127.0.0.1", "server_port": $game_port, "conectNet": $connect, "uid": "10001" },
  "developer": { "resources": "$dev_res" } }
JSON
}
