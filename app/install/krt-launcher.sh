#!/bin/sh
# Starts krt from its program folder under lib/krt of the prefix this launcher
# lies in; krt finds its libraries and files beside itself.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/krt/krt" "$@"
