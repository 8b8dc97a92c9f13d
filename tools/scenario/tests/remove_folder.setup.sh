mkdir "$1/sub"
