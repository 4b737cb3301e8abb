# Pattern-checked reads through pattern_probe read: the value read and the next character, or
# the verdict line. Rows: name, setup, kind, input, expected output, exit code, then the pattern
# and the name when one is given (~HH is a byte in them).
function(read_case name setup kind input expected code ptrn)
  set(args read ${setup} ${kind} "${ptrn}")
  if(ARGC GREATER 7)
    list(APPEND args "${ARGV7}")
  endif()
  pattern_probe_case(pattern-read-${name} "${args}" "${input}" "${expected}" ${code})
endfunction()

set(in " (stdin)\\n")
set(wof "wrong output format ")

# --- Values that match are returned, the stream standing as after the plain read. ---
read_case(token-matches strict token "abc 1" "value=abc\\nnext=32\\n" 0 "[a-z]+")
read_case(word-matches input word "  abc\\n" "value=abc\\nnext=10\\n" 0 "[a-z]+")
read_case(line-matches strict line [[ab\r\nx]] "value=ab\\nnext=120\\n" 0 "[a-z]+")
read_case(string-matches input string [[a b\nz]] "value=a b\\nnext=122\\n" 0 "a\\~20b")

# --- The four messages; the role decides the verdict. ---
read_case(token-unnamed-input input token "abC" "FAIL Token \"abC\" doesn't correspond to pattern \"[a-z]+\"${in}" 3 "[a-z]+")
read_case(token-unnamed-output output token "abC" [[wrong output format Token "abC" doesn't correspond to pattern "[a-z]+"\n]] 2 "[a-z]+")
read_case(token-named output token "abC" [[wrong output format Token parameter [name=s] equals to "abC", doesn't correspond to pattern "[a-z]+"\n]] 2 "[a-z]+" s)
read_case(word-named strict word "7" "FAIL Token parameter [name=n] equals to \"7\", doesn't correspond to pattern \"[a-z]\"${in}" 3 "[a-z]" n)
read_case(line-unnamed strict line [[a1\r\n]] "FAIL Line \"a1\" doesn't correspond to pattern \"[a-z]+\"${in}" 3 "[a-z]+")
read_case(line-named output line [[a1\n]] [[wrong output format Line [name=row] equals to "a1", doesn't correspond to pattern "[a-z]+"\n]] 2 "[a-z]+" row)
read_case(string-named input string "" "FAIL Line [name=row] equals to \"\", doesn't correspond to pattern \"[a-z]+\"${in}" 3 "[a-z]+" row)
read_case(empty-name-is-unnamed output token "x" [[wrong output format Token "x" doesn't correspond to pattern "y"\n]] 2 "y" "")

# --- Values and patterns in the messages. ---
set(value64 "0123456789012345678901234567890123456789012345678901234567890abc")
set(value65 "0123456789012345678901234567890123456789012345678901234567890abcd")
read_case(value-of-64-shown-whole output token "${value64}" "${wof}Token \"${value64}\" doesn't correspond to pattern \"[a-z]+\"\\n" 2 "[a-z]+")
read_case(value-of-65-shortened output token "${value65}" "${wof}Token \"012345678901234567890123456789...456789012345678901234567890abcd\" doesn't correspond to pattern \"[a-z]+\"\\n" 2 "[a-z]+")
read_case(value-of-65-shortened-line output line "${value65}" "${wof}Line [name=v] equals to \"012345678901234567890123456789...456789012345678901234567890abcd\", doesn't correspond to pattern \"[a-z]+\"\\n" 2 "[a-z]+" v)
set(long_pattern "a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}a{0,1}")
read_case(long-pattern-not-shortened output token "b" "${wof}Token \"b\" doesn't correspond to pattern \"${long_pattern}\"\\n" 2 "${long_pattern}")
read_case(pattern-shown-with-blanks output token "ab" "${wof}Token \"ab\" doesn't correspond to pattern \"[a-z]  x\"\\n" 2 "[a-z]~20~20x")
read_case(percent-signs-shown output line "%s" "${wof}Line \"%s\" doesn't correspond to pattern \"%d%n\"\\n" 2 "%d%n")

# --- The pattern is built before the read. ---
read_case(illegal-pattern-beats-empty-stream strict token "" "FAIL pattern: Illegal pattern (or part) \"a{,5}\"\\n" 3 "a{,5}")
read_case(illegal-pattern-in-output-is-fail output line "" "FAIL pattern: Illegal pattern (or part) \"\"\\n" 3 "a||b")
read_case(empty-stream-legal-pattern strict token "" "FAIL Unexpected end of file - token expected${in}" 3 "[a-z]+")
