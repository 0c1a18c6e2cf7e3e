"""One module a city: its landmarks, then its six pictures. A module is named as its sections are."""
