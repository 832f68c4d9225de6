#!/usr/bin/env bash
# same_seed_test.sh AUTOPLAY: a seed gives the same steps at the same times, and another seed does not.
set -eu
autoplay=$1
play() { "$autoplay" --cake 4 --wild "$1"; }

first=$(play 4)
again=$(play 4)
other=$(play 5)
diff <(echo "$first") <(echo "$again")
[ "$first" != "$other" ]
