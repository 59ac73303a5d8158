#!/bin/sh
# ExpectExit.sh CODE MESSAGE COMMAND...: passes when COMMAND exits with CODE and says MESSAGE (a
# plain text, not a pattern) on standard error. Arguments are passed on as they are, empty ones too.
expected=$1
message=$2
shift 2
errors=$("$@" 2>&1 >/dev/null)
code=$?
if [ "$code" != "$expected" ]; then
  echo "exit code $code, not $expected; standard error: $errors"
  exit 1
fi
case $errors in
  *"$message"*) ;;
  *) echo "standard error does not say \"$message\": $errors"; exit 1 ;;
esac
