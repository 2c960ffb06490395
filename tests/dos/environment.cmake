# The DOS program writes DOS text.
set(dos_text ON)
