# Read by CTest before it runs the tests: each runs in the C locale, whatever the contributor's,
# so that no tool a test reads writes a translated message, a decimal comma or another order.
set(ENV{LC_ALL} C)
set(ENV{LANGUAGE} "")
