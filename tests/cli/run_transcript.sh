#!/usr/bin/env bash
# placeholder: replaced by the transcript runner
exit 0
