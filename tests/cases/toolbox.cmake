# The generator toolbox as a program sees it: toolbox_probe calls one function from the initial
# state of rnd. Every misuse ends with its own message; the writer's bytes are the same on every
# platform, since it writes standard output in binary mode.
# Rows: name, message, then the probe's arguments. The verdict line is written in text mode.
function(toolbox_fails name message)
  korvane_case(toolbox-${name} PROGRAM toolbox_probe ARGS ${ARGN} STDOUT "FAIL ${message}\\n"
               EXIT 3)
endfunction()

# Rows: name, the writer's output, then the probe's arguments.
function(toolbox_case name expected)
  korvane_case(toolbox-${name} PROGRAM toolbox_probe ARGS ${ARGN} STDOUT "${expected}" BINARY)
endfunction()

toolbox_fails(int-reversed "randomInt(lo, hi): lo must not exceed hi" int 3 2)
toolbox_fails(long-reversed "randomLong(lo, hi): lo must not exceed hi" long 1 -1)
toolbox_fails(unsigned-reversed "randomUnsigned(lo, hi): lo must not exceed hi" unsigned 9 8)
toolbox_fails(skewed-reversed "skewedLong(lo, hi, weight): lo must not exceed hi" skewed 5 4 2)
toolbox_fails(skewed-int-reversed "skewedInt(lo, hi, weight): lo must not exceed hi"
              skewed-int 5 4 -2)
set(real_message "randomReal(lo, hi): needs finite lo < hi with a finite hi - lo")
toolbox_fails(real-empty "${real_message}" real 1 1)
toolbox_fails(real-reversed "${real_message}" real 2 1)
toolbox_fails(real-infinite "${real_message}" real 0 inf)
toolbox_fails(real-nan "${real_message}" real nan 1)
toolbox_fails(real-width-overflows "${real_message}" real -1e308 1e308)
set(coin_message "randomCoin(probability): probability must lie in [0, 1]")
toolbox_fails(coin-above-one "${coin_message}" coin 1.5)
toolbox_fails(coin-negative "${coin_message}" coin -0.1)
toolbox_fails(coin-nan "${coin_message}" coin nan)
set(chance_message
    "randomChance(numerator, denominator): needs 0 <= numerator <= denominator, denominator >= 1")
toolbox_fails(chance-zero-denominator "${chance_message}" chance 0 0)
toolbox_fails(chance-above-one "${chance_message}" chance 4 3)
toolbox_fails(chance-negative "${chance_message}" chance -1 3)
toolbox_fails(element-empty "randomElement(container): the container is empty" element)
set(weights_message
    "randomWeighted(weights): weights must be non-negative with a sum from 1 to 2^63 - 1")
toolbox_fails(weighted-zero-sum "${weights_message}" weighted 0 0)
toolbox_fails(weighted-none "${weights_message}" weighted)
toolbox_fails(weighted-negative "${weights_message}" weighted 3 -1 4)
toolbox_fails(weighted-sum-overflows "${weights_message}" weighted 9223372036854775807 1)
set(distinct_message "distinctLongs(k, lo, hi): k must lie in 0 .. hi - lo + 1")
toolbox_fails(distinct-too-many "${distinct_message}" distinct 4 1 3)
toolbox_fails(distinct-negative "${distinct_message}" distinct -1 1 3)
toolbox_fails(distinct-reversed "${distinct_message}" distinct 0 3 1)
toolbox_fails(distinct-empty-range-one "${distinct_message}" distinct 1 5 4)
toolbox_fails(distinct-int-reversed "distinctInts(k, lo, hi): k must lie in 0 .. hi - lo + 1"
              distinct-int 0 3 1)
toolbox_fails(distinct-int-too-many "distinctInts(k, lo, hi): k must lie in 0 .. hi - lo + 1"
              distinct-int 12 0 10)
toolbox_fails(permutation-negative
              "randomPermutation(n, first): needs n >= 0 and first + n - 1 within 32 bits"
              permutation -1 0)
toolbox_fails(permutation-labels-overflow
              "randomPermutation(n, first): needs n >= 0 and first + n - 1 within 32 bits"
              permutation 2 2147483647)
set(composition_message "randomComposition(n, k, minimum): needs k >= 1, minimum >= 0, k * minimum <= n and n - k * minimum + k within 64 bits")
toolbox_fails(composition-no-parts "${composition_message}" composition 5 0 0)
toolbox_fails(composition-too-large-minimum "${composition_message}" composition 5 3 2)
toolbox_fails(composition-negative-minimum "${composition_message}" composition 5 3 -1)
toolbox_fails(composition-overflows "${composition_message}" composition 9223372036854775807 2 0)
set(string_message "randomString(length, alphabet): needs length >= 0 and, for length > 0, an alphabet of 1 to 2147483647 characters")
toolbox_fails(string-empty-alphabet "${string_message}" string 3)
toolbox_fails(string-negative "${string_message}" string -1 ab)
toolbox_fails(tree-empty "randomTree(n): n must be positive, with labels within 32 bits" random 0)
toolbox_fails(grown-zero-k "grownTree(n, k): k must be positive" grown 5 0)
toolbox_fails(kary-zero-k "karyTree(n, k): k must be positive" kary 5 0)
toolbox_fails(caterpillar-long-spine "caterpillarTree(n, spine): spine must lie in 1 .. n"
              caterpillar 5 6)
toolbox_fails(path-empty "pathTree(n): n must be positive, with labels within 32 bits" path -3)
set(parents_message "parentArray(tree, root, first): the edges are not a tree holding the root")
toolbox_fails(parents-cycle "${parents_message}" parents 1 1 1 2 2 3 3 1)
toolbox_fails(parents-outside "${parents_message}" parents 1 1 1 2 2 5)
toolbox_fails(parents-root-outside "${parents_message}" parents 4 1 1 2 2 3)
toolbox_fails(parents-no-root-entry "parentArray(tree, root, first): first must exceed -2147483648, the root's entry being first - 1"
              parents -2147483648 -2147483648)
toolbox_fails(graph-too-many
              "randomGraph(n, m): 4 edges are impossible with 3 vertices (0 to 3 are)" graph 3 4)
toolbox_fails(graph-negative
              "randomGraph(n, m): -1 edges are impossible with 3 vertices (0 to 3 are)" graph 3 -1)
toolbox_fails(graph-beyond-int
              "randomGraph(n, m): 3000000000 edges are impossible with 100000 vertices (0 to 2147483647 are)"
              graph 100000 3000000000)
toolbox_fails(graph-no-vertex "randomGraph(n, m): n must be positive, with labels within 32 bits"
              graph 0 0)
toolbox_fails(digraph-too-many
              "randomDigraph(n, m): 7 edges are impossible with 3 vertices (0 to 6 are)" digraph 3 7)
toolbox_fails(dag-too-many "randomDag(n, m): 11 edges are impossible with 5 vertices (0 to 10 are)"
              dag 5 11)
toolbox_fails(connected-too-few
              "connectedGraph(n, m): 2 edges are impossible with 4 vertices (3 to 6 are)"
              connected 4 2)
toolbox_fails(bipartite-too-many
              "bipartiteGraph(n1, n2, m): 7 edges are impossible with 5 vertices (0 to 6 are)"
              bipartite 2 3 7)
toolbox_fails(bipartite-empty-part
              "bipartiteGraph(n1, n2, m): n1 and n2 must be positive, with labels within 32 bits"
              bipartite 0 3 0)
toolbox_fails(fixed-real-decimals "fixedReal(value, decimals): decimals must lie in 0 .. 60"
              fixed 1.5 61)
toolbox_fails(fixed-real-negative-decimals
              "fixedReal(value, decimals): decimals must lie in 0 .. 60" fixed 1.5 -1)
toolbox_fails(weights-reversed "withWeights(edges, lo, hi): lo must not exceed hi" weights 2 1 1 2)

# Shapes laid out without shuffling, from 1, with LF line ends.
toolbox_case(path-kept "1 2\\n2 3\\n3 4\\n" path 4 kept)
toolbox_case(star-kept "1 2\\n1 3\\n1 4\\n" star 4 kept)
toolbox_case(binary-kept "1 2\\n1 3\\n2 4\\n2 5\\n3 6\\n" binary 6 kept)
toolbox_case(parents "0 1 2 1\\n" parents 1 1 1 2 2 3 1 4)
toolbox_case(parents-least-first "-2147483648\\n" parents -2147483647 -2147483647)
# The empty range hi = lo - 1 holds k = 0: no values, at the ends of the 64 and 32 bits too.
toolbox_case(distinct-empty-range "\\n" distinct 0 5 4)
toolbox_case(distinct-empty-range-top "\\n" distinct 0 9223372036854775807 9223372036854775806)
toolbox_case(distinct-int-empty-range "\\n" distinct-int 0 -2147483647 -2147483648)
toolbox_case(fixed-real "-2.718282\\n" fixed -2.7182818 6)

# Every item the writer takes, with each line end: no CR is added or lost on any platform.
set(items_lf "0 -7 2147483647 -2147483648 18446744073709551615 -9223372036854775808 c text string\\n")
string(APPEND items_lf "1 22 333 4 5 6 7 -8\\n\\n1 2\\n3 4\\na b\\n")
string(REPLACE "\\n" "\\r\\n" items_crlf "${items_lf}")
toolbox_case(writer-lf "${items_lf}" writer lf)
toolbox_case(writer-crlf "${items_crlf}" writer crlf)

# A file that refuses every byte.
if(NOT WIN32 AND EXISTS /dev/full)
  toolbox_fails(writer-refused "writer_t: the output could not be written" write-to /dev/full)
endif()
