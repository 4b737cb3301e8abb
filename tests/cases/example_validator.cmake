# The example validator on tests of the made-up problem "weights", each with one defect.
set(valid_weights [[3\r\nab 5\r\nc 1000\r\nXyz 1\r\n2 3 1\r\n]])
function(weights_case name input expected code)
  korvane_case(example-validator-${name} PROGRAM example_validator STDIN "${input}"
               STDOUT "${expected}" EXIT ${code})
endfunction()
weights_case(valid "${valid_weights}" "" 0)
weights_case(weight-zero [[1\r\nab 0\r\n1\r\n]]
             "FAIL Integer parameter [name=weight] equals to 0, violates the range [1, 1000] (stdin)\\n" 3)
weights_case(word-with-digit [[1\r\na1 5\r\n1\r\n]]
             [[FAIL Token parameter [name=word] equals to "a1", doesn't correspond to pattern "[a-zA-Z]{1,20}" (stdin)\n]] 3)
weights_case(order-twice [[2\r\na 1\r\nb 2\r\n2 2\r\n]] "FAIL the order names 2 twice\\n" 3)
weights_case(order-out-of-range [[1\r\na 1\r\n2\r\n]]
             "FAIL Integer parameter [name=p_i] equals to 2, violates the range [1, 1] (stdin)\\n" 3)
weights_case(lf-line-ends [[1\na 1\n1\n]] "FAIL Expected EOLN (stdin)\\n" 3)

# Parameters of a test group, the position line, the constraints file.
korvane_case(example-validator-group-limit PROGRAM example_validator ARGS n_max=2
             STDIN [[3\r\na 1\r\nb 2\r\nc 3\r\n1 2 3\r\n]]
             STDOUT "FAIL Integer parameter [name=n] equals to 3, violates the range [1, 2] (stdin)\\n"
             STDERR [[stdin:1:2: offset 1: "3" here "\\r\\n"\n]] EXIT 3)
korvane_case(example-validator-weight-position PROGRAM example_validator
             STDIN [[1\r\nab 0\r\n1\r\n]]
             STDOUT "FAIL Integer parameter [name=weight] equals to 0, violates the range [1, 1000] (stdin)\\n"
             STDERR [[stdin:2:5: offset 7: "ab 0" here "\\r\\n"\n]] EXIT 3)
korvane_case(example-validator-unknown-argument PROGRAM example_validator ARGS 5
             STDIN "${valid_weights}" STDOUT "FAIL Unknown argument \"5\"\\n" EXIT 3)
korvane_case(example-validator-misspelt-parameter PROGRAM example_validator ARGS nmax=5
             STDIN "${valid_weights}" STDOUT "FAIL Parameter [name=nmax] is given but never read\\n"
             STDERR "" EXIT 3)
korvane_case(example-validator-constraints PROGRAM example_validator
             ARGS weight_max=1000 --constraints_file constraints.txt STDIN "${valid_weights}"
             STDOUT "" STDERR "" EXIT 0
             EXPECT_FILES constraints.txt
             [[stdin:int:n n 0 0 3 3 1 100000\nstdin:int:weight weight 1 1 1 1000 1 1000\nstdin:int:p_i p_i 1 1 1 3 1 3\n]])
