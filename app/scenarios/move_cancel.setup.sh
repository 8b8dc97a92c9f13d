# The five own Novas, the Dire Wolf and the last-game Nova of the move scenario.
bash "$(dirname "$0")/move_novas.setup.sh" "$1"
