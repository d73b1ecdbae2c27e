# bash completion for skyhop-cli                                       -*- shell-script -*-
# The long options, the formats, and file names where an option takes a file. The option list
# is checked against `skyhop-cli --help` by tests/packaging/CompletionTest.sh.

_skyhop_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--format=cs": bash splits at "=", so the option is two words back.
    if [[ $cur == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    COMPREPLY=()

    case $prev in
        --format)
            mapfile -t COMPREPLY < <(compgen -W 'text csv json' -- "$cur")
            return
            ;;
        --png | --year-png | --bands-png | --batch)
            # Folders get their slash, and names with blanks stay one word.
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
        --dest-lat | --dest-lon | --source-lat | --source-lon | --flux | --month | \
            --source-locator | --dest-locator | --sunspot | --size | --freq | --utc-hour | \
            --dpi | --title | --jobs)
            # A value of the user's own.
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--dest-lat --dest-lon --source-lat --source-lon
            --flux --month --source-locator --dest-locator --sunspot --format --year --png
            --year-png --bands-png --size --bands --freq --utc-hour --dpi --title --batch
            --jobs --help --version' -- "$cur")
    fi
} &&
    complete -F _skyhop_cli skyhop-cli
