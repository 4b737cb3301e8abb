#!/usr/bin/env bash
# Turns a CR LF test file into its ICPC / Kattis form, standard input to standard output: each
# CR LF becomes LF, and each LF without a CR before it becomes CR LF, so that a test whose line
# end is wrong for korvane (a bare LF) keeps a line end that is wrong for the ICPC format. A CR
# that is not followed by LF is left as it is. icpc-input-validator.sh undoes the first rule
# exactly: a file without bare LFs reaches the validator byte for byte as it was.
export LC_ALL=C
exec perl -0777 -pe 's/(\r?)\n/$1 eq "" ? "\r\n" : "\n"/ge'
