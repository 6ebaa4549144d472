#!/usr/bin/env python3
"""Writes the manual page of a command-line program from its --help text.

    helptoman.py PROGRAM --name NAME --summary TEXT --source TEXT --date DATE
                 --see-also PAGE(S) --output FILE

Runs PROGRAM --help and turns the text into a man(7) page, so the page says what
the program says and follows it on every build. The help text is read as:

    Usage: NAME ARGUMENTS...          the synopsis; lines that follow, indented,
           MORE ARGUMENTS...          go on with it
    <blank line>
    Paragraphs of prose.              the description
    <blank line>
      --option ARG    what it does    an option: indented, its name, two or more
                      going on        spaces, its text; lines indented deeper go
                                      on with the text (of the option, or of a
                                      name alone on its line)
    <blank line>
    Exit status: ...                  a paragraph of its own section

Anything that does not read this way stops the script with an error, so a changed
help text cannot slip into the page half-understood.
"""

import argparse
import re
import subprocess
import sys


def escape(text):
    """Text as troff prints it: backslashes, hyphens and quotes typed as such."""
    out = text.replace("\\", "\\e")
    out = out.replace("-", "\\-")
    out = out.replace("'", "\\(aq").replace("`", "\\(ga")
    out = out.replace("~", "\\(ti").replace("^", "\\(ha")
    # A line that begins with a dot or a quote would be read as a request.
    if out.startswith("."):
        out = "\\&" + out
    return out


def styled(words):
    """An option's name and its arguments: options bold, placeholders italic."""
    out = []
    for token in re.split(r"(\s+|[\[\]|,=:;/])", words):
        if re.fullmatch(r"--?[A-Za-z].*", token):
            out.append("\\fB" + escape(token) + "\\fR")
        elif re.fullmatch(r"[A-Z][A-Z0-9_]*", token):
            out.append("\\fI" + escape(token) + "\\fR")
        elif token:
            out.append(escape(token))
    return "".join(out)


def blocks_of(lines):
    """The text in blocks separated by blank lines."""
    blocks, current = [], []
    for line in lines:
        if line.strip():
            current.append(line.rstrip())
        elif current:
            blocks.append(current)
            current = []
    if current:
        blocks.append(current)
    return blocks


def prose(lines):
    return escape(" ".join(line.strip() for line in lines))


def options_of(block):
    """(name, text) pairs of an option block, or None when it is none."""
    if not block[0].startswith("  ") or block[0][2:3].isspace():
        return None
    entries = []
    for line in block:
        indent = len(line) - len(line.lstrip(" "))
        if indent == 2:
            name, _, text = re.split(r"( {2,}|$)", line.strip(), maxsplit=1)
            entries.append([name, [text] if text else []])
        elif indent > 2 and entries:
            entries[-1][1].append(line)
        else:
            return None
    return entries


def manual_page(help_text, args):
    lines = help_text.splitlines()
    blocks = blocks_of(lines)
    if not blocks or not blocks[0][0].startswith("Usage: "):
        sys.exit("helptoman: the help text does not begin with 'Usage: '")

    usage = blocks[0]
    first = usage[0][len("Usage: "):].split(None, 1)
    if first[0] != args.name:
        sys.exit(f"helptoman: the usage names {first[0]!r}, not {args.name!r}")
    synopsis = " ".join([first[1] if len(first) > 1 else ""]
                        + [line.strip() for line in usage[1:]])

    out = [
        '.\\" Made from the output of "' + args.name + ' --help" by helptoman.py.',
        '.TH {} 1 "{}" "{}" "User Commands"'.format(
            escape(args.name.upper()), escape(args.date), escape(args.source)
        ),
        ".SH NAME",
        escape(args.name) + " \\- " + escape(args.summary),
        ".SH SYNOPSIS",
        ".SY " + escape(args.name),
        styled(synopsis.strip()),
        ".YS",
        ".SH DESCRIPTION",
    ]
    options_seen = False
    for block in blocks[1:]:
        entries = options_of(block)
        if entries is not None:
            if not options_seen:
                out.append(".SH OPTIONS")
                options_seen = True
            for name, text in entries:
                out.append(".TP")
                out.append(styled(name))
                if not text:
                    sys.exit(f"helptoman: the option {name!r} has no text")
                out.append(prose(text))
            continue
        if block[0].startswith(" "):
            sys.exit("helptoman: an indented block that is not a list of options:\n"
                     + "\n".join(block))
        heading = re.match(r"(Exit status):\s*(.*)", block[0])
        if heading:
            out.append(".SH " + heading.group(1).upper())
            block = [heading.group(2)] + block[1:]
        elif out[-1] != ".SH DESCRIPTION":
            out.append(".PP")
        out.append(prose(block))
    if not options_seen:
        sys.exit("helptoman: the help text lists no options")
    if args.see_also:
        out.append(".SH SEE ALSO")
        pages = [re.fullmatch(r"(.+)\((\d\w*)\)", page) for page in args.see_also]
        if not all(pages):
            sys.exit("helptoman: --see-also takes pages as NAME(SECTION)")
        for i, page in enumerate(pages):
            comma = "," if i + 1 < len(pages) else ""
            out.append(f".BR \\%{escape(page.group(1))} ({page.group(2)}){comma}")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Writes a manual page from --help.")
    parser.add_argument("program")
    parser.add_argument("--name", required=True, help="the command's name")
    parser.add_argument("--summary", required=True, help="the one-line summary after the name")
    parser.add_argument("--source", required=True, help="the footer: program and version")
    parser.add_argument("--date", required=True)
    parser.add_argument("--see-also", nargs="*", default=[])
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    run = subprocess.run([args.program, "--help"], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"helptoman: {args.program} --help exited {run.returncode}: {run.stderr}")
    # Made whole before the file is opened: a help text it cannot read leaves no page.
    page = manual_page(run.stdout, args)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
