# Who and what this release is, shared by the installed metainfo, the Debian changelog and the package.
# The app identifier is the one the game reports (engine AppIdentity); the web page and address are
# settings a publisher changes, like the outside pages in data/settings/pages.json.
set(RIDGELINE_APP_ID com.ridgeline.sniper)
set(RIDGELINE_RELEASE_DATE 2027-01-04)
string(SUBSTRING ${RIDGELINE_RELEASE_DATE} 0 4 RIDGELINE_RELEASE_YEAR)
set(RIDGELINE_RELEASE_DATE_RFC2822 "Mon, 04 Jan 2027 12:00:00 +0000")
set(RIDGELINE_HOMEPAGE "https://www.ridgeline.example" CACHE STRING "The game's web page; screenshots are under /screenshots")
set(RIDGELINE_CONTACT_EMAIL "team@ridgeline.example" CACHE STRING "Where the package's maintainers are reached")
set(RIDGELINE_MAINTAINER "The Ridgeline team <${RIDGELINE_CONTACT_EMAIL}>")
