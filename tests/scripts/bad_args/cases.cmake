# Bad arguments on the command line and in scripts: each must stop the run
# with exit code 2 (within 20 s) and a message saying what was expected and,
# in a script, at which line. Included from tests/scripts/CMakeLists.txt.
set(BA ${CMAKE_CURRENT_LIST_DIR})
function(bad_arg name message)
  add_test(NAME bad_arg.${name}
           COMMAND sh -c "msg=$1; shift; out=$(timeout 20 \"$0\" \"$@\" 2>&1 </dev/null); code=$?; printf '%s\\n' \"$out\" | tail -c 2000; echo exit $code; test $code -eq 2 && printf '%s' \"$out\" | grep -qF -- \"$msg\""
                   ${NS} "${message}" ${ARGN})
endfunction()

bad_arg(script_is_a_device "/dev/zero: cannot read the script: not a regular file" run /dev/zero)
bad_arg(script_is_a_folder "cannot read the script: not a regular file" run ${BA})
bad_arg(script_missing "cannot read the script: No such file" run ${BA}/absent.yaml)
bad_arg(content_missing_validate "--content /nonexistent: no such folder" --content /nonexistent validate)
bad_arg(content_missing_scenes "--content /nonexistent: no such folder" --content /nonexistent scenes)
bad_arg(validate_scenes_missing "validate --scenes /nonexistent: no such folder" validate --scenes /nonexistent)
bad_arg(usage_unknown_option "The following argument was not expected: --bogus" scenes --bogus)
bad_arg(usage_missing_script "script is required" run)
bad_arg(usage_no_command "A subcommand is required" --quiet)
bad_arg(wait_huge "wait_huge.yaml:4: wait (seconds): expected a number from 0 to 86400, found 1e12" run ${BA}/wait_huge.yaml)
bad_arg(frames_huge "frames_huge.yaml:4: frames: expected a number from 0 to 10000000, found 1e12" run ${BA}/frames_huge.yaml)
bad_arg(monkey_huge "monkey_huge.yaml:4: monkey.for (seconds): expected a number from 0 to 86400" run ${BA}/monkey_huge.yaml)
bad_arg(within_nan "within_nan.yaml:4: within (seconds): expected a number from 0 to 86400, found \".nan\"" run ${BA}/within_nan.yaml)
bad_arg(hold_huge "hold_huge.yaml:4: for (seconds): expected a number from 0 to 86400" run ${BA}/hold_huge.yaml)
bad_arg(step_tiny "step_tiny.yaml:3: step (seconds per frame): expected a number from 0.0001 to 1, found 1e-9" run ${BA}/step_tiny.yaml)
bad_arg(time_scale_nan "time_scale_nan.yaml:4: time_scale: expected a number from 0 to 100, found \".nan\"" run ${BA}/time_scale_nan.yaml)
bad_arg(time_scale_negative "time_scale_negative.yaml:4: time_scale: expected a number from 0 to 100, found -1" run ${BA}/time_scale_negative.yaml)
bad_arg(screenshot_after_huge "screenshot --after: expected seconds from 0 to 86400" screenshot --scene main --after 1e30 --out /tmp/nightshift-never.png)
bad_arg(set_unknown_key "--set probe.urll=x: unknown setting \"probe.urll\"" --set probe.urll=x scenes)
bad_arg(set_timeout_nan "--set probe.timeout_seconds=nan: expected a number for \"probe.timeout_seconds\"" --set probe.timeout_seconds=nan scenes)
bad_arg(set_timeout_negative "--set probe.timeout_seconds=-5: expected a number for \"probe.timeout_seconds\"" --set probe.timeout_seconds=-5 scenes)
bad_arg(set_without_value "--set expects key=value" --set probe.url scenes)
# A data folder that cannot be made: the script that asks for it stops.
bad_arg(data_folder_uncreatable "store: /proc/nightshift/data: cannot create data folder" --set data.folder=/proc/nightshift/data run ${BA}/store_keep.yaml)
# A named pipe with no writer must be refused at once, not waited on.
add_test(NAME bad_arg.script_is_a_pipe
         COMMAND sh -c "f=$(mktemp -u); mkfifo \"$f\" || exit 1; out=$(timeout 20 \"$0\" run \"$f\" 2>&1); code=$?; rm -f \"$f\"; echo \"$out\"; test $code -eq 2 && echo \"$out\" | grep -qF 'cannot read the script: not a regular file'" ${NS})
# Damaged stores do not stop the game (exit 0: every expectation held).
add_test(NAME script.overflowing_numbers COMMAND ${NS} run --quiet ${BA}/overflowing_numbers.yaml)
