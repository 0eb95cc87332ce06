#!/usr/bin/env bash
# The game's settings that point every client at the local services, one "NAME VALUE" a line.
#   tools/online_settings.sh WEB_PORT [ADDRESS]
# ADDRESS is the loopback address the services answer on, 127.0.0.1 unless given. ./play --online writes
# these settings, and the journeys that play against the services write the same.
set -euo pipefail
port=${1:?give the web port of the services}
address=${2:-127.0.0.1}
web="http://$address:$port"
cat <<SETTINGS
PUBLISHER_SERVER_HOST $address
PUBLISHER_OPTION_URL $web/game/getOption
OBJECT_STORE_HOST $web
MAKER_HOST $web/
PORTAL_SERVER $web
WEB_SERVER $web
ANALYTICS_COLLECTOR_URL $web/collect
ANALYTICS_SITE_URL $web/
ANALYTICS_PROPERTY_ID persio
ANALYTICS_GAME_PROPERTY_ID persio-game
SETTINGS
